local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s018_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('おおっ、なんだここ！\u3000からくりがいっぱい\nだ！');","KWA();","NAM('$OWNER');","NAR('最上階のおもちゃ売り場では、小さな車や人\n形が、あちこちで動き回っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おもちゃ売り場ですね。子ども向けのお店で\nす。');","KWA();","EEN('label9');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
