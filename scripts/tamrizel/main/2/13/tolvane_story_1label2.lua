local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん。もしかして、頼まれてた原稿\nをまだ出してない？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……城跡特集のコラム……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('締め切り、昨日まででした……。');","KWA();","NAM('榊');","MES('やっぱり。あの人、締め切りにうるさいし。\n覚悟したほうがいいね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうしよう。まだ半分しか書けてません。');","KWA();","EEN('label3');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
