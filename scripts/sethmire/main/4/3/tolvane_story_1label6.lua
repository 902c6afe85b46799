local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('一人で簡単な夕飯を済ませても、居間には誰\nも戻ってこなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんもセスマイアさんも、ま\nだ帰らない。タムリゼルさんは図書館かな)');","KWA();","NAM('$OWNER');","NAR('五人で囲む食卓に慣れてしまった今は、一人\nの居間が広すぎる。');","KWA();","NAM('$OWNER');","NAR('その時、家のどこかで、ごとりと重い物音が\nした。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
