local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('さて、と。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは上着のポケットに手を入れ\nて、少しだけためらった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん？');","KWA();","NAM('セスマイア');","MES('……いざ渡すとなると、なんか照れるな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もしかして、緊張してる……？)');","KWA();","EEN('label13');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
