local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君もどうぞ。遠慮はいらないよ。');","KWA();","NAM('$OWNER');","NAR('差し出された箸の先で、霜をまとった餃子が\nきらりと光る。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これを食べたら、歯が欠けちゃう……！)');","KWA();","EEN('label3');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
