local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('天守の脇に一本、古い大木があってな。殿も\nよく眺めておられた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(殿……。お城の話をするとき、少しだけ遠\nい目になる)');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、お前も見上げてみよ。首が痛くな\nるほどだぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……本当に、きれいですね。');","KWA();","EEN('label5');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
