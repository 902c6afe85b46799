local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……かなわねえな、君には。');","KWA();","NAM('セスマイア');","MES('守るつもりが、また君に助けられちまった。');","KWA();","NAM('セスマイア');","MES('俺はいつも、君を怒らせて、困らせてばっか\nりだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなことありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんがいてくれたから、私、ここ\nまで頑張れたんです。');","KWA();","NAM('$OWNER');","NAR('夕日を背にしたセスマイアさんの影が、私の\n足元まで長く伸びていた。');","KWA();","EEN('label4');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
