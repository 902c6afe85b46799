local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('では、参りましょう。ぐずぐずしていると、\nカルヴォルンがまた騒ぎます。');","KWA();","NAM('$OWNER');","NAR('すたすたと台所へ向かう背中を、私は慌てて\n追いかけた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今朝は、にぎやかな朝ごはんになりそう)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
