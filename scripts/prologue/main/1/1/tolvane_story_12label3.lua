local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04ab_sup.png","chara/qk_04_f20a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('カーテンを細く開けると、庭先に一人の男の\n人が立っていた。');","KWA();","NAM('？？？');","MES('……やはり、人がいましたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今度は外から……しかも、びしょ濡れ……)');","KWA();","EEN('label4');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
