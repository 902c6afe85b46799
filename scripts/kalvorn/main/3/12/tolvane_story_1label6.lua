local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('慰めが欲しいのなら、あやつらに言え。俺は\n言わぬ。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、お前はその書き物に、己の言葉を\nひとつでも入れたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……入れて、ないと思います。前の人たちの\n回を真似して、まとめただけで。');","KWA();","EEN('label7');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
