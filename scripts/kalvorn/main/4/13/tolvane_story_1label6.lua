local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('待ちくたびれたぜ。腹の虫が、さっきから鬨\nの声を上げっぱなしでよ。');","KWA();","NAM('セスマイア');","MES('……ん？\u3000家主さん、なんか顔赤くねえか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('き、気のせいです！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ちょうどあの時に扉を叩いたの、まさか、\nわざとじゃないよね……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんのことだから、本当にお腹\nが空いてただけだと思うけど)');","KWA();","EEN('label7');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
