local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたが役人に呼び止められているのを見た\n時、肝が冷えました。');","KWA();","NAM('タムリゼル');","MES('刀を置いてきたことを、あれほど悔やんだこ\nとはありません。');","KWA();","NAM('タムリゼル');","MES('……いえ。刀があれば、私はあの者に斬りか\nかっていたでしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","EEN('label8');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
