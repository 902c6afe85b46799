local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s002_t3.jpg","chara/qk_01ba_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('どうした、家主。足がすくんだか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だって、こんなお屋敷、入ったこともないん\nです。');","KWA();","NAM('カルヴォルン');","MES('臆するな。今宵は、この屋敷が我らの城だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お城……。');","KWA();","NAM('カルヴォルン');","MES('ならば、お前もその城の者だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私は家主で、お城の人じゃありません……。');","KWA();","NAM('カルヴォルン');","MES('ふん。屁理屈をこねるな。');","KWA();","EEN('label3');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
