local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s024_t3.jpg","chara/qk_03ba_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ふふ。そのドレス、よく似合っているよ、\n$FIRSTNAME。');","KWA();","NAM('オルラヴィン');","MES('セスマイアが見たら、きっと言葉をなくすだ\nろうね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('か、からかわないでください……。');","KWA();","EEN('label13');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
