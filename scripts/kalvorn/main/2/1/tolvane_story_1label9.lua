local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……ふん。布団にくるまったところで、耳ま\nで赤いのは隠せておらぬぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見えてるの！？)');","KWA();","NAM('カルヴォルン');","MES('さては、あのことを思い出したか。');","KWA();","EEN('label10');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
