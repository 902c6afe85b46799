local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('来たか。待ちかねたぞ。');","KWA();","NAM('$OWNER');","NAR('リボンをほどいて箱を開けると、カルヴォル\nンさんは小さく目を見開いた。');","KWA();","NAM('カルヴォルン');","MES('……見事なものだ。宝玉のように艶がある。');","KWA();","EEN('label3');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
