local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('廊下の足音が遠ざかると、明るすぎる台所に\nは、私とカルヴォルンさんだけが残された。');","KWA();","NAM('カルヴォルン');","MES('……揺らぎが、あやつにまで及んでおるとは\nな。');","KWA();","EEN('label10');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
