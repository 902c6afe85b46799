local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('ありがとう、$FIRSTNAME。君のおかげで、よう\nやく霧が晴れた気がする。');","KWA();","NAM('$OWNER');","NAR('地図帳を閉じると、オルラヴィンさんは周り\nをぐるりと見回した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そういえば、男の人を自分の部屋に入れた\nのって初めてかも……)');","KWA();","NAM('オルラヴィン');","MES('ここが君の部屋か。なんだか、君らしい優し\nい匂いがするね。');","KWA();","NAM('$OWNER');","NAR('そのまま私の隣に腰を下ろして、楽しそうに\n微笑んでいる。');","KWA();","EEN('label3');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
