local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('もし抱えきれなくなったら、僕のところへお\nいで。中身は聞かないから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、ありがとうございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、私が困らないように気を遣ってく\nれてるんだ)');","KWA();","EEN('label15');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
