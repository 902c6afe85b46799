local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_01e_sup.png","chara/qk_01_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('布団越しに伝わる温もりに、$FIRSTNAMEが身を\n硬くするのがわかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……少しだけ、ですからね。朝になる前に、\nちゃんと戻ってください。');","KWA();","EEN('label20');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
