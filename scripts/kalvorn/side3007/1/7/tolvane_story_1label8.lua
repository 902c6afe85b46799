local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('わかっておる。少し遠回りをする。');","KWA();","NAM('$OWNER');","NAR('袋を揺らしながら、カルヴォルンさんは振り\n返りもせずに言った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('遠回り……ですか？\u3000みんな待ってますよ。');","KWA();","NAM('カルヴォルン');","MES('場所取りならば、セスマイアがしておる。急\nぐ理由はあるまい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('急がなくていいなら……私も、もう少し桜を\n見ていたいです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……もしかして、私がさっき見とれてたか\nら？)');","KWA();","EEN('NULL');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
