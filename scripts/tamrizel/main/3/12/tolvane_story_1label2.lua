local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('初めの何年かは、生きるのに精一杯でした。\n名も身寄りもない子どもでしたから。');","KWA();","NAM('榊');","MES('帰る道を本気で探し始めたのは、四年前、今\nの編集部に移ってからです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それで、言い伝えの特集にも関わっていたん\nですね。');","KWA();","EEN('label3');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
