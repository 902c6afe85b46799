local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('声を抑えなさい、セスマイア。夜更けです。\n隣の家にまで響きます。');","KWA();","NAM('タムリゼル');","MES('騒いでも、榊の言葉は変わりません。');","KWA();","EEN('label10');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
