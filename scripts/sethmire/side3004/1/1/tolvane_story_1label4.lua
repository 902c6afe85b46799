local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('君が歌ってたあの歌、なんて名前だっけ。も\nう一回聴きてえな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それなら、この先にCDを売っているお店があ\nりますよ。');","KWA();","EEN('label5');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
