local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('そういや、$FIRSTNAMEちゃん。ばれんたいんに\nもらった菓子、すげえうまかったぜ。');","KWA();","NAM('セスマイア');","MES('俺、あんなにうまいもん食ったの、生まれて\n初めてだ。');","KWA();","NAM('$OWNER');","NAR('膝を曲げたまま、セスマイアさんが真顔でそ\nう言った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(急にそんなふうに言われたら……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんて返せばいいんだろう)');","KWA();","IFA('1','1','1');","IFN('照れます','大げさ','来年も贈りますね');","IFT('label3','label6','label8');","IFS();","EEN('NULL');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
