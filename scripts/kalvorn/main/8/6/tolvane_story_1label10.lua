local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ad_up.png","chara/qk_01_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('高いな。天守の何倍もある。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、窓の外を見てみよ。町の灯りが、\n嵐の中で揺れておる。');","KWA();","NAM('カルヴォルン');","MES('俺が守りたかった城下の夜も、ちょうどこう\nであった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ひとつだけ、聞いてもいいですか。');","KWA();","EEN('label11');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
