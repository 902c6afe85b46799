local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ca_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('そっと肩を揺すっても、起きる気配はない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(出迎えようと、ずっと待っててくれたんだ)');","KWA();","NAM('セスマイア');","MES('んん……殿……。');","KWA();","EEN('label7');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
