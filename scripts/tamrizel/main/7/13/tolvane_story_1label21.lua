local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ふん。あやつが迷うのは、飯の炊き方と、あ\nの家主のことだけよ。');","KWA();","NAM('カルヴォルン');","MES('家主を泣かせたまま、歌一つ詠めずにおるな\nど許さぬ。');","KWA();","NAM('カルヴォルン');","MES('我が手の者ならば、必ず詠み上げよ。');","KWA();","EEN('label22');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
