local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_01ba_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それから、明日より一月、家の飯の支度は貴\n様が受け持て。');","KWA();","NAM('カルヴォルン');","MES('家主の手を煩わせた分、きっちり働いて返す\nのだ。');","KWA();","NAM('カルヴォルン');","MES('朝餉も夕餉も、五人分だぞ。');","KWA();","NAM('カルヴォルン');","MES('味に文句が出たら、一月延ばす。');","KWA();","EEN('label4');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
