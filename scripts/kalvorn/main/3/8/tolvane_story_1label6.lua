local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('ゼンブロート');","MES('間違いはひとつもないわ。誤字もないし、文\n字数もぴったり。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それなら……。');","KWA();","NAM('ゼンブロート');","MES('でも、これを読んで何かを思う人は、一人も\nいないでしょうね。');","KWA();","EEN('label7');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
