local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_00_e1_3.jpg"],"sounds":["sound/qk_01_00_08.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","PLA('1');","NAM('カルヴォルン');","MES('いつまでそこに立っている。こちらへ来い。');","KWA();","NAM('カルヴォルン');","MES('一軍の将たる俺が命じる。今日からお前は、\n俺のそばにいろ。');","KWA();","STO('0');","EEN('label4');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
