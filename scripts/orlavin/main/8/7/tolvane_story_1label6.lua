local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_04aa_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('別れを告げれば、かえってあの方を苦しめる\nことになります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何も言わずに、発つ気なんだ)');","KWA();","NAM('$OWNER');","NAR('階段のほうから、重い足音が近づいてきた。');","KWA();","NAM('$OWNER');","NAR('鎧をまとったカルヴォルンさんが、ゆっくり\nと姿を見せる。');","KWA();","EEN('label7');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
