local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('編集長。新しい企画です。お願いします。');","KWA();","NAM('ゼンブロート');","MES('……また、これ。');","KWA();","NAM('ゼンブロート');","MES('何度言えばわかるのかしら。あなたの企画に\nは、読者の顔が見えないの。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも……。');","KWA();","NAM('ゼンブロート');","MES('期限は明後日。それまでに通らなければ、営\n業部に戻ってもらうわ。');","KWA();","NAM('ゼンブロート');","MES('嫌なら、榊くんにでも泣きつくことね。');","KWA();","EEN('label9');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
