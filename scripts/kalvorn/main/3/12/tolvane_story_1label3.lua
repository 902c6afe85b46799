local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('その編集長とやら、なかなかの目利きではな\nいか。');","KWA();","NAM('カルヴォルン');","MES('敵ながら、言うことに筋が通っておる。');","KWA();","NAM('カルヴォルン');","MES('俺の陣に、軍師として迎えたいほどだ。');","KWA();","EEN('label4');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
