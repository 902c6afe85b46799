local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('最初に食うた、あの黒い塊よりは、ましな形\nになったな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当ですか？');","KWA();","NAM('カルヴォルン');","MES('艶も出てきた。……夜ごとここで遅くまで、\n何やら煮ておるのは知っておったぞ。');","KWA();","EEN('label3');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
