local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('嵐の夜にお城から消えた四人の家臣。あの言\nい伝えと、君の夢。');","KWA();","NAM('榊');","MES('そこへ、嵐の夜に現れた四人だ。偶然にして\nは話がそろいすぎてる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さん、なんだか遠くを見るような目をし\nてる……)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
