local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('私の後ろで、カルヴォルンさんが息を呑む気\n配がした。');","KWA();","NAM('カルヴォルン');","MES('……その顔、その声。よもや、忘れるはずが\nない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん？');","KWA();","EEN('label11');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
