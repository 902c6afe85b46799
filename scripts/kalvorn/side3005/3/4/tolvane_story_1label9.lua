local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f10_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('目を閉じよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(え、まさか……)');","KWA();","NAM('$OWNER');","NAR('言われるままに目を閉じると、唇に、やわら\nかなものがそっと触れた。');","KWA();","NAM('$OWNER');","NAR('ほのかに、チョコレートの甘い香りがした。');","KWA();","EEN('label10');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
