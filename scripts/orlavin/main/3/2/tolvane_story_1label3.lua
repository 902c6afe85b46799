local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('嵐の夜には外へ飛び出し、雷の落ちた場所を\n巡り、古い書物も読みあさった。');","KWA();","NAM('榊');","MES('でも、何も起きなかった。信じられます？\u3000\n一度なんて、雷に打たれかけたんですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな危ないことまで……。');","KWA();","EEN('label4');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
