local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('皆も聞け。この先、我らの行く末について問\nうことを禁ずる。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、お前もだ。たとえ誰に問われよう\nと、決して口にするな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。誰にも言いません。');","KWA();","NAM('カルヴォルン');","MES('それでよい。');","KWA();","EEN('label9');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
