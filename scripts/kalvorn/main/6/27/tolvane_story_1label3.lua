local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s129_t5.jpg","chara/qk_02ac_lg_r.png","chara/qk_02_f10a_lg_r.png","chara/qk_01ad_lg_l.png","chara/qk_01_f4a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('黙って乗っておれ。');","KWA();","NAM('セスマイア');","MES('黙れるかよ。');","KWA();","NAM('セスマイア');","MES('大将が誰かをあんな目で見るのなんて、初め\nてだ。');","KWA();","NAM('セスマイア');","MES('殿の前でだって、そんな顔、一度もしなかっ\nたぜ。');","KWA();","NAM('セスマイア');","MES('置いていって、あとで後悔しねえのか。俺は\n知らねえぞ。');","KWA();","EEN('label4');"] ]]
function story_1100060027()
	setupResource(a)
	startScript(b)
end
story_1100060027()
