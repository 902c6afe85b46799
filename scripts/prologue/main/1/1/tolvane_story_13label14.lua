local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01a_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('知っている。だからこそ、こうして家主に告\nげているのだ。ありがたく思え。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(告げてるだけで、許しをもらう気はまった\nくないよね……)');","KWA();","NAM('カルヴォルン');","MES('異論のある者はいるか。');","KWA();","EEN('label15');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
