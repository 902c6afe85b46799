local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s009_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なあ、この時代の女の人は、こういう服を着\nるのか。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、物珍しそうにきょろきょ\nろしている。');","KWA();","NAM('セスマイア');","MES('布がひらひらしてて、走ったらすぐ破けそう\nだな。');","KWA();","EEN('label5');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
