local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('反対はせん。貴様は昔から、一度言い出した\nら聞かぬ男だ。');","KWA();","NAM('カルヴォルン');","MES('ただし、稼いだ銭は家に入れよ。策の一つ目\nは、貴様とて同じだ。');","KWA();","NAM('カルヴォルン');","MES('それと、家主に心配をかけるな。');","KWA();","EEN('label11');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
