local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('(この時代の女は、みんなこんなに働くもん\nなのか)');","KWA();","NAM('$OWNER');","NAR('俺たち四人の飯を作って、風呂を沸かして、\nそのうえ自分の仕事まで抱えてる。');","KWA();","NAM('$OWNER');","NAR('それなのに$FIRSTNAMEちゃんは、疲れた顔を俺\nたちに見せたことがねえ。');","KWA();","NAM('セスマイア');","MES('(……いや、この子が特別なんだろうな)');","KWA();","EEN('label9');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
