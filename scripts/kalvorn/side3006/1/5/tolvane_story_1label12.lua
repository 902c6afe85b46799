local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……え？\u3000みんな、よけてる？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(背が高いから？\u3000それとも、この迫力のせ\nい？)');","KWA();","NAM('カルヴォルン');","MES('何をしておる。ついて来い。');","KWA();","NAM('$OWNER');","NAR('振り返ったカルヴォルンさんは、人波の真ん\n中で、当たり前のように私を待っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……まるで、本当にお殿様みたい)');","KWA();","EEN('NULL');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
