local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg","chara/qk_02ba_sup.png","chara/qk_02_f8_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('冗談じゃねえ。君の書いたもんを、中身も見\nずに突っ返したってことだろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは、私の企画が至らなかったのかもしれ\nませんし……。');","KWA();","NAM('セスマイア');","MES('違うね。そいつは「いじめ」ってやつだ。上\nの立場をかさに着て、下をいたぶる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いじめって、そこまでは……。');","KWA();","NAM('セスマイア');","MES('戦場にも城にも、そういう輩はいたさ。放っ\nておけば、つけあがる一方だ。');","KWA();","EEN('label5');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
