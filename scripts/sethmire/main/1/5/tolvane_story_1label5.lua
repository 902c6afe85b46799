local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なあ、黙り込むなよ。俺、そんなに君を困ら\nせてるか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('困ってます。正直に言うと、ものすごく困っ\nてます。');","KWA();","NAM('$OWNER');","NAR('きっぱり言い切ると、セスマイアさんは叱ら\nれた子どものように肩を落とした。');","KWA();","NAM('$OWNER');","NAR('大きな体を縮めるその姿に、少しだけ胸がち\nくりと痛む。');","KWA();","EEN('label6');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
