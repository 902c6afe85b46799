local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('来たか、軍師殿。今宵こそ、すべて聞かせて\nもらうぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん、まずはお茶を出してから\nにしましょう。');","KWA();","NAM('カルヴォルン');","MES('茶など後でよい。こちらは四百年分の問いを\n抱えているのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('四百年分でも、お茶を一杯淹れるくらいは待\nてますよね？');","KWA();","NAM('$OWNER');","NAR('私がお盆を置くと、カルヴォルンさんは不服\nそうに腕を組んで黙り込んだ。');","KWA();","EEN('label11');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
