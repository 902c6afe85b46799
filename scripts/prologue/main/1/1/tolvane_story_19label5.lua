local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_sup.png","chara/qk_02_f3_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃんもやってみろよ。ほら、つい\nた、消えた、ついた！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('知ってます、私の家ですから。それより、電\n気代がもったいないです。');","KWA();","NAM('セスマイア');","MES('でんきだい……って、なんだ？');","KWA();","EEN('label6');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
