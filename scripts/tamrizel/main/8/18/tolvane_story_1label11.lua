local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_01ad_up.png","chara/qk_01_f10a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。');","KWA();","NAM('カルヴォルン');","MES('お前に、この世でいちばん手のかかる家臣を\n預ける。');","KWA();","NAM('カルヴォルン');","MES('飯を食わせ、叱り、笑わせてやれ。あやつは\n放っておくと、すぐ一人で抱え込む。');","KWA();","EEN('label12');"] ]]
function story_1100080018()
	setupResource(a)
	startScript(b)
end
story_1100080018()
