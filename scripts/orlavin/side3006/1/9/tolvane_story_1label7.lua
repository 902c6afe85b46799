local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s001_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('改めて見ると、紙には映画館や喫茶店の名前\nが、あの人の字でびっしり並んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私のために、こんなにたくさん)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(慣れない雑誌をめくって、照れながら相談\nまでして)');","KWA();","EEN('label8');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
