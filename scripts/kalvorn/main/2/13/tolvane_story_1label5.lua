local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('でも、馬で町を走り回ったりしたら大騒ぎに\nなります。今夜みたいに。');","KWA();","NAM('カルヴォルン');","MES('騒ぎなど知ったことか。');","KWA();","NAM('カルヴォルン');","MES('城が見つからぬのなら、今はこの屋敷が俺の\n城だ。己の城の周りを駆けて何が悪い。');","KWA();","EEN('label6');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
