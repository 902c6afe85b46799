local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('何百年も先の世、だと？\u3000にわかには信じが\nたい話だ。');","KWA();","NAM('カルヴォルン');","MES('セスマイア、貴様は女の言葉をそのまま鵜呑\nみにしたのか。');","KWA();","NAM('カルヴォルン');","MES('狐にでも化かされているのではあるまいな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('化かしてなんかいません。全部、本当のこと\nなんです。');","KWA();","EEN('label7');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
