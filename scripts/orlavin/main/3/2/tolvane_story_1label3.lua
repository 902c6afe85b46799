local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('嵐の夜が来るたびに外へ出て、雷の落ちた場\n所を巡り、古い書物も読みあさりました。');","KWA();","NAM('榊');","MES('けれど、何ひとつ起きませんでした。帰り道\nの手がかりさえ、つかめぬまま。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嵐の夜に、たった一人で……。');","KWA();","EEN('label4');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
