local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('‥‥。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん？');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、マフラーに埋もれた私の\n顔を、黙って見下ろしている。');","KWA();","EEN('label9');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
